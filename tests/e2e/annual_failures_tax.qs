# A computation that fails keeps the cells it has written. An entry on 仕入金額 (720), class 非課税,
# whose amount is "abc" stops the income statement at line 3, with lines 1 and 2 written and line 43
# left empty. The balance sheet does not take up the line 43 of an income statement that stopped
# partway: it is refused before it writes anything, naming the button to press again.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command6
click Form29.Command1
click Form30.Command1
show messages
show Form30.MSFlexGrid1(1,3)
show Form30.MSFlexGrid1(2,3)
expect Form30.MSFlexGrid1(3,3) 
expect Form30.MSFlexGrid1(43,3) 
click Form30.Command2
click Form31.Command1
show messages
show Form31.MSFlexGrid1
