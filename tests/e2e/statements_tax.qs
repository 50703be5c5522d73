# The tax-edition statements menu, as the no-tax one but with the tax-class columns: the layouts come
# from the tax registry files, the hidden class column keeps the registry's class, the month-by-month
# preload empties every month column (the stray amount seeded in line 1's hidden cell included), and
# the balance sheets' balance columns 3 and 7 are emptied.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command6
show forms
echo -- annual
click Form29.Command1
show forms
show Form30.MSFlexGrid1
show Form31.MSFlexGrid1
click Form30.Command2
show forms
click Form31.Command2
show forms
echo -- monthly
click Form19.Command6
click Form29.Command2
show forms
show Form32.MSFlexGrid1(0,2)
show Form32.MSFlexGrid1(1,2)
expect Form32.MSFlexGrid1(1,3) 
expect Form32.Label3 
show Form33.MSFlexGrid1(1,2)
expect Form33.MSFlexGrid1(1,3) 
expect Form33.MSFlexGrid1(25,7) 
# the statements menu's load sets every hand-over carrier to not computed, May's array element too
expect Form33.Label2 
expect Form33.Label6(0) 
expect Form33.Label13 
click Form32.Command13
show forms
click Form33.Command15
show forms
click Form32.Command13
click Form33.Command1
show forms
echo -- month by month
click Form19.Command6
click Form29.Command3
show forms
show Form34.MSFlexGrid1
click Form34.Command5
show forms
show Form35.MSFlexGrid1
click Form35.Command5
show forms
expect Form34.MSFlexGrid1(0,3) 
expect Form35.MSFlexGrid1(1,0) 
show messages
