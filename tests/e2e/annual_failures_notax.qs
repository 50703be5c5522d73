# A computation that fails keeps the cells it has written. Two entries of 2,000,000,000 on 通信費
# (810) against 借入金 (420) pass the 32-bit range: the income statement stops at line 12 with lines 1
# to 11 written; the balance sheet does not take up the line 43 of an income statement that stopped
# partway: it is refused before it writes anything, naming the button to press again.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command3
click Form9.Command1
click Form10.Command1
show messages
show Form10.MSFlexGrid1
click Form10.Command2
click Form11.Command1
show messages
show Form11.MSFlexGrid1
