# Neither registry has been saved yet, a state the README calls normal: the registry screens show the
# default chart, and so do the statements. Both sides of every balance sheet are there, the loan on
# the right among them, and the sheets balance: annual and month-end, in both editions.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command3
click Form9.Command1
click Form10.Command1
click Form10.Command2
click Form11.Command1
show messages
show Form11.MSFlexGrid1(3)
show Form11.MSFlexGrid1(24)
show Form11.MSFlexGrid1(25)
click Form11.Command2
click Form13.Command3
click Form9.Command2
click Form5.Command1
click Form5.Command14
click Form12.Command2
show messages
show Form12.MSFlexGrid1(25)
echo -- the tax edition
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command6
click Form29.Command1
click Form30.Command1
click Form30.Command2
click Form31.Command1
show messages
show Form31.MSFlexGrid1(3)
show Form31.MSFlexGrid1(7)
show Form31.MSFlexGrid1(25)
click Form31.Command2
click Form19.Command6
click Form29.Command2
click Form32.Command1
click Form32.Command13
click Form33.Command2
show messages
show Form33.MSFlexGrid1(25)
